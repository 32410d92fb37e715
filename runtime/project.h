// SPDX-License-Identifier: MIT
#pragma once

#include "form_design.h"
#include "forms_runtime.h"

#include <functional>
#include <memory>
#include <string_view>

namespace addcalc::runtime {

enum class Event { Load, Click };

// The window object as the runtime sees it: something that runs the procedure bound to an event
// of one of its controls, or of the window itself, whose events come from the source "Form".
class FormObject
{
public:
    virtual ~FormObject() = default;
    virtual void raise(std::string_view source, Event event) = 0;
};

// size × size pixels, row by row, a red, green, blue and alpha byte to each.
struct IconPixels
{
    int size;
    const unsigned char *rgba;
};

// What the entry point hands to start(): the one window, which is also the start-up object.
struct Project
{
    std::string_view applicationId; // reverse-DNS; names the desktop entry and the window class
    std::string_view commandName; // what a user starts, and the name the program's messages give
    std::string_view version;
    IconPixels icon;
    const FormDesign &startupForm;
    std::function<std::unique_ptr<FormObject>(FormsRuntime &)> createForm;
};

// Creates the start-up window, raises its Load, runs the event loop until the window is unloaded
// or closed, and returns the process's exit status.
int start(const Project &project, int argc, char **argv);

} // namespace addcalc::runtime
