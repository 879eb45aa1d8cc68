/*
 * Shows what an event's action throws in the error box; Unguarded errors pass on.
 */
#include "ui/guard.h"

#include "ui/application.h"

namespace ui {

bool runGuarded(const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const Unguarded&) {
    // Caught before std::exception, which would otherwise swallow it.
    throw;
  } catch (const std::exception& error) {
    app().showException(error.what());
  } catch (...) {
    app().showException("Unknown error");
  }
  return false;
}

}  // namespace ui
