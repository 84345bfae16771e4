#include "ofAppLinuxWindow.h"

#include <cstdlib>

#include "ofPlatform.h"
#include "ofWindowSystems.h"

std::unique_ptr<ofAppBaseWindow> ofAppLinuxWindow::choose(const ofWindowRequest& request) {
    const std::string variable = ofProgramSettingVariable(request.programName, "WINDOW_SYSTEM");
    const std::vector<ofWindowSystem>& systems = ofWindowSystems();
    std::vector<ofWindowSystemOffer> offers;
    for (const ofWindowSystem& system : systems) offers.push_back(system.offer);
    const ofWindowSystemChoice choice = ofChooseWindowSystem(
        offers, std::getenv(variable.c_str()), [](const char* name) { return std::getenv(name); },
        variable);
    if (!choice.problem.empty()) ofInputWindowSystemFault(choice.problem);

    // The last candidate, alone, reports its own faults as it sets the window up; one tried
    // before another is connected here, so that its failure can fall back.
    std::string failures;
    for (size_t k = 0; k < choice.candidates.size(); ++k) {
        const ofWindowSystem& system = systems[choice.candidates[k]];
        const bool isLast = k + 1 == choice.candidates.size();
        if (isLast && failures.empty()) return system.make();
        const std::string problem = system.connect(request);
        if (problem.empty()) return system.make();
        failures +=
            failures.empty() ? problem : "; nor to " + std::string(system.title) + ": " + problem;
    }
    ofInputWindowSystemFault(failures);
}
