/*
 * Turns the embedded CSV text of a district folder into a SampleSet of list entries and soil
 * samples. sampleSet finds the two files of a folder, parseSampleSet reads them through readRows
 * and splitQuoted, and the result is cached for later calls. Parsing is strict: a malformed line,
 * column or kind throws a runtime_error that names the file and line, and no partly read set is
 * returned. Row fields are read by position, which relies on the header and width checks made
 * before.
 */
#include "district/sample_data.h"

#include <stdexcept>

#include "district/record_fields.h"

namespace district {

namespace {

// Splits one line of a data file into its fields. Every field stands in double
// quotes, a doubled quote inside standing for one, so that blanks survive.
std::vector<std::string> splitQuoted(std::string_view line, const std::string& where) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (true) {
        // Also reached after a comma, so a line that ends in a comma fails here rather than
        // yielding one more field.
        if (i >= line.size() || line[i] != '"') throw std::runtime_error(where + ": a field is not in double quotes");
        ++i;
        std::string field;
        while (true) {
            if (i >= line.size()) throw std::runtime_error(where + ": a quoted field is not closed");
            if (line[i] == '"') {
                // Must be tested before the quote is taken as the closing one. In "a""b" the two
                // inner quotes add a single quote to the field and reading goes on, giving a"b.
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    field += '"';
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            // Commas and blanks inside the quotes are copied like other characters; a comma
            // separates fields only after a closing quote.
            field += line[i++];
        }
        fields.push_back(std::move(field));
        if (i == line.size()) return fields;
        if (line[i] != ',') throw std::runtime_error(where + ": text after a closing quote");
        ++i;
    }
}

// Keeps the line number with the row so that checks made after reading can still name the line.
struct NumberedLine {
    int number;
    std::vector<std::string> fields;
};

// The rows of a file after its header, each with its line number; blank lines
// at the end (the file's last line end) are no rows.
std::vector<NumberedLine> readRows(std::string_view text, const std::string& file, std::vector<std::string>& header) {
    std::vector<NumberedLine> rows;
    int number = 0;
    bool headerRead = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // Without a further line end, find gives npos and substr takes the whole rest, so a last
        // line without LF is still read.
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        const std::string where = file + " line " + std::to_string(number);
        // An empty line is accepted only when no text follows it. One extra LF after the last row
        // ends the loop; two extra ones throw at the first empty line.
        if (line.empty()) {
            if (text.empty()) break;
            throw std::runtime_error(where + ": empty line");
        }
        // Checked before splitting, where the CR would be reported less clearly as text after a
        // closing quote.
        if (line.back() == '\r') throw std::runtime_error(where + ": line ends in CR LF, LF expected");
        auto fields = splitQuoted(line, where);
        if (!headerRead) {
            header = std::move(fields);
            headerRead = true;
            continue;
        }
        // Every returned row is as wide as the header, so once the caller has checked the header
        // it can index the columns directly.
        if (fields.size() != header.size())
            throw std::runtime_error(where + ": " + std::to_string(fields.size()) + " fields, " +
                                     std::to_string(header.size()) + " expected");
        rows.push_back({number, std::move(fields)});
    }
    if (!headerRead) throw std::runtime_error(file + " line 1: the header row is missing");
    return rows;
}

// Checks the leading columns and allows more after them. Columns are counted from 1 in the
// message.
void expectHeaderStart(const std::vector<std::string>& header, const std::vector<std::string>& expected,
                       const std::string& file) {
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (i >= header.size() || header[i] != expected[i])
            throw std::runtime_error(file + " line 1: column " + std::to_string(i + 1) + " must be \"" + expected[i] + "\"");
}

bool knownKind(const std::string& kind) { return kind == kindName || kind == kindNameless || kind == kindNothing; }

}  // namespace

// Compares the full control id, so "Combo1" does not match entries of "Combo1(1)". Entries keep
// their file order and duplicates; an unknown list gives an empty result.
std::vector<std::string> SampleSet::entriesOf(std::string_view list) const {
    std::vector<std::string> texts;
    for (const auto& [entryList, text] : entries)
        if (entryList == list) texts.push_back(text);
    return texts;
}

// The texts are the contents of the two files; the folder serves only to name them in error
// messages.
SampleSet parseSampleSet(std::string_view folder, std::string_view entriesCsv, std::string_view samplesCsv) {
    SampleSet set;
    const std::string entriesFile = std::string(folder) + "/entries.csv";
    const std::string samplesFile = std::string(folder) + "/samples.csv";

    std::vector<std::string> header;
    const auto entryRows = readRows(entriesCsv, entriesFile, header);
    // The exact match, with no extra columns, is what makes fields[0] and fields[1] valid for the
    // rows below.
    if (header != std::vector<std::string>{"list", "text"})
        throw std::runtime_error(entriesFile + " line 1: the columns must be \"list\",\"text\"");
    for (const auto& row : entryRows) set.entries.emplace_back(row.fields[0], row.fields[1]);

    // The header variable is reused: readRows replaces its content with the header of the samples
    // file or throws.
    const auto sampleRows = readRows(samplesCsv, samplesFile, header);
    expectHeaderStart(header, {"list", "kind", "key"}, samplesFile);
    // Columns from the fourth on name card fields. Their order is kept in set.fields and matches
    // the order of the values in each sample, so the two lists can be read side by side.
    for (std::size_t i = 3; i < header.size(); ++i) {
        if (!recordFieldIndex(header[i]))
            throw std::runtime_error(samplesFile + " line 1: \"" + header[i] + "\" is no field of the soil sample record");
        set.fields.push_back(header[i]);
    }
    for (const auto& row : sampleRows) {
        // The first three columns are list, kind and key, and the rest become the values. With a
        // header of 18 columns a sample has 15 values.
        SampleRow sample{row.fields[0], row.fields[1], row.fields[2], {row.fields.begin() + 3, row.fields.end()}};
        if (!knownKind(sample.kind))
            throw std::runtime_error(samplesFile + " line " + std::to_string(row.number) + ": unknown kind \"" +
                                     sample.kind + "\"");
        set.samples.push_back(std::move(sample));
    }
    return set;
}

std::vector<std::string> embeddedFolders() {
    std::vector<std::string> folders;
    // Compares with the last folder found only, so a folder is listed once as long as its files
    // follow one another: "puri/entries.csv" and "puri/samples.csv" give a single "puri". Paths
    // without a slash belong to no folder and are passed over.
    for (const auto& [path, text] : embeddedDataFiles()) {
        const auto slash = path.find('/');
        if (slash == std::string::npos) continue;
        std::string folder = path.substr(0, slash);
        if (folders.empty() || folders.back() != folder) folders.push_back(std::move(folder));
    }
    return folders;
}

// The reference stays valid while other folders are added, because std::map does not move its
// elements on insertion. Screens depend on this, as they keep the reference.
const SampleSet& sampleSet(std::string_view folder) {
    // Parsed once per folder and kept for the life of the program.
    static std::map<std::string, SampleSet, std::less<>> parsed;
    if (const auto found = parsed.find(folder); found != parsed.end()) return found->second;
    const auto& files = embeddedDataFiles();
    const auto entries = files.find(std::string(folder) + "/entries.csv");
    const auto samples = files.find(std::string(folder) + "/samples.csv");
    SampleSet set;
    // Both files must be present. If either is missing, an empty set is cached and returned
    // without an error, and the screen's list gets no entries.
    if (entries != files.end() && samples != files.end())
        set = parseSampleSet(folder, entries->second, samples->second);
    // Reached only if parsing did not throw; after a throw nothing is cached, and the next call
    // for the folder parses again.
    return parsed.emplace(std::string(folder), std::move(set)).first->second;
}

}  // namespace district
