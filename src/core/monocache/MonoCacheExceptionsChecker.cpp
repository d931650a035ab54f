/*
 * Collects the component types that declare engine callbacks of their own and turns them into
 * coloured log messages. Record filters a type's callback bits and stores a copy;
 * CheckForExceptions walks the stored list and hands each entry to Report, which picks an error or
 * a warning for each bit. The list and the flag saying that a check has run are shared by the
 * whole process, so a type seen before the first check waits in the list, while a later one is
 * logged at once.
 */
#include "core/monocache/MonoCacheExceptionsChecker.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/monocache/GlobalUpdate.h"
#include "engine/core/Log.h"

namespace Zelt::MonoCache {

namespace {

// What is kept of a recorded type: the engine hands its information over by a reference that
// does not outlive the call.
struct RecordedType {
    std::string Name;
    // Holds just the bits that passed MemberFilter, so it is never zero for a stored type.
    std::uint32_t Declares = 0;
};

std::vector<RecordedType>& RecordedTypes() {
    // Built at the first call, so recording does not depend on the order in which other statics
    // are initialised.
    static std::vector<RecordedType> types;
    return types;
}

// Set once any dispatcher has run its check: from then on new types are reported at once.
bool& HasChecked() {
    static bool checked = false;
    return checked;
}

constexpr std::string_view ErrorColor = "E22121";
constexpr std::string_view WhiteColor = "FFFFFF";
constexpr std::string_view KeywordColor = "00FFF7";
constexpr std::string_view NameColor = "F4CA16";
constexpr std::string_view BaseName = "MonoCache";

// Rich-text colour tag around a text; the colour may be given with or without its '#'.
std::string Colored(std::string_view text, std::string_view color) {
    std::string result = "<color=";
    // The constants above carry no '#', so F4CA16 becomes #F4CA16 here; a colour that already has
    // one is not given a second.
    if (color.find('#') == std::string_view::npos) {
        result += '#';
    }
    result += color;
    result += '>';
    result += text;
    result += "</color>";
    return result;
}

void ReportError(std::string_view method, std::string_view typeName, std::string_view hook) {
    std::string body = "can't be implemented in subclass ";
    body += Colored(typeName, ErrorColor);
    body += " of ";
    body += Colored(BaseName, NameColor);
    body += ". Use ";
    // The white tag encloses the whole body, including the parts already coloured; the inner tags
    // are closed before it ends, so plain words stay white and the names keep their own colour.
    const std::string message = Colored(method, ErrorColor) + " " + Colored(body, WhiteColor) +
                                Colored("protected override void", KeywordColor) + " " + Colored(hook, NameColor);
    Engine::Log::Error(message);
}

void ReportWarning(std::string_view method, std::string_view typeName, std::string_view hook) {
    std::string body = "It is recommended to replace ";
    body += Colored(method, NameColor);
    body += " method with ";
    body += Colored("protected override void ", KeywordColor);
    body += Colored(hook, NameColor);
    body += " in subclass ";
    body += Colored(typeName, NameColor);
    body += " of ";
    body += Colored(BaseName, NameColor);
    Engine::Log::Warning(Colored(body, WhiteColor));
}

void Report(const RecordedType& type) {
    using Engine::Callback;
    using Engine::HasCallback;
    // The five tests are independent: a type declaring both OnEnable and Update logs one error and
    // one warning.
    if (HasCallback(type.Declares, Callback::OnEnable)) {
        ReportError(GlobalUpdate::OnEnableMethodName, type.Name, "OnEnabled()");
    }
    if (HasCallback(type.Declares, Callback::OnDisable)) {
        ReportError(GlobalUpdate::OnDisableMethodName, type.Name, "OnDisabled()");
    }
    if (HasCallback(type.Declares, Callback::Update)) {
        ReportWarning(GlobalUpdate::UpdateMethodName, type.Name, "Run()");
    }
    if (HasCallback(type.Declares, Callback::FixedUpdate)) {
        ReportWarning(GlobalUpdate::FixedUpdateMethodName, type.Name, "FixedRun()");
    }
    if (HasCallback(type.Declares, Callback::LateUpdate)) {
        ReportWarning(GlobalUpdate::LateUpdateMethodName, type.Name, "LateRun()");
    }
}

} // namespace

void MonoCacheExceptionsChecker::CheckForExceptions() const {
    // Never cleared again. The list is kept too, so a second check logs the same types once more.
    HasChecked() = true;
    for (const RecordedType& type : RecordedTypes()) {
        Report(type);
    }
}

void MonoCacheExceptionsChecker::Record(const Engine::ComponentTypeInfo& type) {
    const std::uint32_t offending = type.Declares & MemberFilter;
    if (offending == 0) {
        return; // nothing a check would ever report
    }
    // The reference is used before anything else can be appended; a later append may move the
    // elements and leave it dangling.
    RecordedType& recorded = RecordedTypes().emplace_back(RecordedType{type.Name, offending});
    if (HasChecked()) {
        Report(recorded);
    }
}

} // namespace Zelt::MonoCache
