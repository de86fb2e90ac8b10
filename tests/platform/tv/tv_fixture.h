#pragma once
// A program on the headless display, for the view-layer tests.
#include <memory>
#include <string>
#include <vector>

#include "platform/tv/headless_display.h"
#include "platform/tv/program.h"

namespace tvtest {

// Records what reached it, for routing tests.
class RecordingView : public tv::TView {
public:
    explicit RecordingView(const tv::TRect& r, std::string name, std::string* log)
        : TView(r), name_(std::move(name)), log_(log) {
        eventMask |= tv::evBroadcast | tv::evMouseUp;
    }
    void handleEvent(tv::TEvent& e) override {
        tv::TView::handleEvent(e);
        if (!(e.what & logWhat)) return;
        *log_ += name_ + ";";
        if (consume) clearEvent(e);
    }
    bool consume = false;
    std::uint16_t logWhat = 0xFFFF;  // the kinds of event written to the log

private:
    std::string name_;
    std::string* log_;
};

// Notes the infoPtr of every broadcast of one command that reaches it.
class BroadcastListener : public tv::TView {
public:
    explicit BroadcastListener(tv::Command command) : TView(tv::TRect()), command_(command) {
        eventMask |= tv::evBroadcast;
    }
    void handleEvent(tv::TEvent& e) override {
        if (e.what == tv::evBroadcast && e.message.command == command_) heard.push_back(e.message.infoPtr);
    }
    std::vector<void*> heard;

private:
    tv::Command command_;
};

// A program that keeps every command reaching it unhandled, counts its idle passes and
// low-memory reports, and notes the help context each time it hands out an event.
class TestProgram : public tv::TProgram {
public:
    using TProgram::TProgram;
    void handleEvent(tv::TEvent& e) override {
        TProgram::handleEvent(e);
        if (e.what == tv::evCommand) {
            commands.push_back(e.message.command);
            clearEvent(e);
        }
    }
    void getEvent(tv::TEvent& e) override {
        TProgram::getEvent(e);
        helpContexts.push_back(getHelpCtx());
    }
    void idle() override {
        TProgram::idle();
        ++idles;
    }
    void outOfMemory() override { ++lowMemoryReports; }

    std::vector<tv::Command> commands;
    std::vector<std::uint16_t> helpContexts;
    int idles = 0;
    int lowMemoryReports = 0;
};

struct App {
    explicit App(const tv::TProgInit& init = {}, int w = 80, int h = 25)
        : display(w, h), program(display, init) {}

    // Shows the screen as it stands (what a loop pass would flush).
    void flush() { program.flushScreen(); }
    std::string row(int y) {
        flush();
        return display.row(y);
    }
    // Runs the program until it ends; the test queues cmQuit (or keys that lead to it).
    void runToQuit() {
        display.push(tv::TEvent::command(tv::cmQuit));
        program.execute();
    }

    tv::THeadlessDisplay display;
    TestProgram program;
};

}  // namespace tvtest
