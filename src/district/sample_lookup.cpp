#include "district/sample_lookup.h"

#include "district/record_fields.h"
#include "forms/control.h"

namespace district {

const SampleRow* findSample(const SampleSet& set, std::string_view list, const std::string& listText, LookupOutcome& outcome) {
    // Keys first, in stored order: the first equal key ends the search, so a later
    // sample with the same key is never reached.
    for (const auto& sample : set.samples) {
        if (sample.list != list || sample.kind == kindNameless || sample.key != listText) continue;
        outcome = sample.kind == kindNothing ? LookupOutcome::WroteNothing : LookupOutcome::Written;
        return &sample;
    }
    // The nameless sample stands for every text that no key matched.
    for (const auto& sample : set.samples) {
        if (sample.list != list || sample.kind != kindNameless) continue;
        outcome = LookupOutcome::Written;
        return &sample;
    }
    outcome = LookupOutcome::NoSample;
    return nullptr;
}

void writeSample(forms::Screen& screen, const SampleSet& set, const SampleRow& sample, const std::string& listText, bool writeListText) {
    if (sample.kind == kindNothing) return;
    if (writeListText) {
        // A nameless sample belongs to no farmer: the names are left empty.
        const std::string name = sample.kind == kindNameless ? std::string{} : listText;
        screen.setText(forms::controlId("Text5", 1), name);
        screen.setText(forms::controlId("Text5", 4), name);
    }
    for (std::size_t i = 0; i < set.fields.size() && i < sample.values.size(); ++i)
        screen.setText(recordFieldId(set.fields[i]), sample.values[i]);
}

}  // namespace district

namespace district {

void submitFarmer(forms::Screen& screen, const SampleSet& set, const std::string& farmerList) {
    const std::string farmer = screen.text(farmerList);
    LookupOutcome outcome = LookupOutcome::NoSample;
    const SampleRow* sample = findSample(set, farmerList, farmer, outcome);
    if (!sample || outcome != LookupOutcome::Written) {
        screen.message("No soil sample is stored for this farmer. ", "SELECT FARMER");
        screen.focus(farmerList);
        return;
    }
    screen.show("Picture4(5)");  // the card panel
    screen.hide("Picture1(0)");  // the selection panel
    writeSample(screen, set, *sample, farmer);
}

}  // namespace district
