#include "platform/progman_interpreter.h"

namespace numbora {

TProgmanInterpreter::TProgmanInterpreter() = default;
TProgmanInterpreter::~TProgmanInterpreter() = default;

// The desktop menu is still to come: until then it never answers.
bool TProgmanInterpreter::Connect() {
    return false;
}

bool TProgmanInterpreter::Execute(const std::string&) {
    return false;
}

void TProgmanInterpreter::Disconnect() {}

} // namespace numbora
