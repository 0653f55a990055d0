#pragma once
// Form17, the visual diagnostic tool: sixteen element buttons, each filling the
// element's sheet (name, role in plant nutrition, deficiency and toxicity
// symptoms, symptom pictures); "Refresh" returns to the choice of elements and
// "Back to Main Page" to the district menu. It takes no input and computes nothing.
#include <memory>

#include "district/viewers/diagnostic_elements.h"
#include "forms/program.h"
#include "forms/screen.h"

namespace district::viewers {

inline constexpr const char* diagnosticToolScreen = "Form17";

inline constexpr const char* instructionText =
    "Click on the name of element for determining the role in plant nutrition,Deficiency symptoms and Toxicity "
    "symptoms";
inline constexpr const char* sheetHeading = "Role in plant nutrition, Deficiency symptoms and Toxicity symptoms";

class DiagnosticTool : public forms::Screen {
public:
    explicit DiagnosticTool(forms::Program& program);

private:
    void load();
    void showSheet(const ElementSheet& sheet);
    void refresh();
    void hidePictures();
};

std::unique_ptr<forms::Screen> makeDiagnosticTool(forms::Program& program);

}  // namespace district::viewers
