// Unit-level state: each unit lists its variables once, one entry per variable,
//
//   X(access, type, name, start value)
//
// and QUARNEL_UNIT_STATE makes of the list the unit's struct: the members with their start
// values, reset() that gives every member its start value back, and the visitors that hand
// each member with its name to whoever walks all units (units.h). `access` is `var` for a
// variable that the runner's `var` and `set-var` reach by its name, `hidden` for the others.
// Without a start value a member starts empty (zero, "", no handle). A type with a comma in
// it needs an alias first; comments in a list are /* */ comments, since a // comment would
// swallow the line's continuation.
//
//   #define QUARNEL_MAIN_STATE(X) X(var, bool, trainerOn, true) X(hidden, GameHandle, flyProc)
//   QUARNEL_UNIT_STATE(MainUnit, QUARNEL_MAIN_STATE);
//   extern MainUnit mainUnit;
//   // The members under their own names, so that code goes on writing `trainerOn`:
//   #define QUARNEL_MAIN_NAME(access, type, name, ...) inline auto& name = mainUnit.name;
//   QUARNEL_MAIN_STATE(QUARNEL_MAIN_NAME)
//   #undef QUARNEL_MAIN_NAME
//
// A new unit joins the list of units in units.h, and the runner shows its `var` members.
#pragma once

#include <string_view>

#define QUARNEL_UNIT_MEMBER(access, type, name, ...) type name{__VA_ARGS__};
#define QUARNEL_UNIT_VISIT_var(name) visit(std::string_view(#name), name);
#define QUARNEL_UNIT_VISIT_hidden(name)
#define QUARNEL_UNIT_VISIT_VAR(access, type, name, ...) QUARNEL_UNIT_VISIT_##access(name)
#define QUARNEL_UNIT_VISIT_ANY(access, type, name, ...) visit(std::string_view(#name), name);

#define QUARNEL_UNIT_STATE(Struct, LIST)            \
  struct Struct {                                   \
    LIST(QUARNEL_UNIT_MEMBER)                       \
    void reset() { *this = Struct{}; }              \
    /* visit(name, member) for the `var` members */ \
    template <class Visit>                          \
    void forEachVar(Visit&& visit) {                \
      (void)visit;                                  \
      LIST(QUARNEL_UNIT_VISIT_VAR)                  \
    }                                               \
    /* visit(name, member) for every member */      \
    template <class Visit>                          \
    void forEachMember(Visit&& visit) {             \
      LIST(QUARNEL_UNIT_VISIT_ANY)                  \
    }                                               \
  }
