#include "app/shell/testing/LineRoadTestSupport.h"

#include <utility>

namespace shelltest {

std::string lineStateName(lineState state) {
    switch (state) {
    case lineState::answering:
        return "Answering";
    case lineState::silent:
        return "Silent";
    case lineState::unplugged:
        return "Unplugged";
    }
    return "Unknown";
}

BoxesAccepted::BoxesAccepted()
    : previous_(ui::messageBoxScriptSet([](const ui::BoxRequest& request) {
          return request.buttons == ui::BoxButtons::yesNo ? ui::idYes : ui::idOk;
      })) {}

BoxesAccepted::~BoxesAccepted() {
    ui::messageBoxScriptSet(std::move(previous_));
}

} // namespace shelltest
