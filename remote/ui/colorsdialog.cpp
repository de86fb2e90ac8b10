#include "remote/ui/colorsdialog.h"

#include <memory>
#include <string>

#include "remote/commands.h"

namespace remote {

std::vector<tv::TColorGroup> colorGroups() {
    return {
        {"Desktop", {{"Color", 32}}},
        {"Menus",
         {{"Normal", 2}, {"Disabled", 3}, {"Shortcut", 4}, {"Selected", 5}, {"Selected disabled", 6},
          {"Shortcut selected", 7}}},
        {"Dialogs/Calc",
         {{"Frame/background", 33}, {"Frame icons", 34},       {"Scroll bar page", 35},  {"Scroll bar icons", 36},
          {"Static text", 37},      {"Label normal", 38},      {"Label selected", 39},   {"Label shortcut", 40},
          {"Button normal", 41},    {"Button default", 42},    {"Button selected", 43},  {"Button disabled", 44},
          {"Button shortcut", 45},  {"Button shadow", 46},     {"Cluster normal", 47},   {"Cluster selected", 48},
          {"Cluster shortcut", 49}, {"Input normal", 50},      {"Input selected", 51},   {"Input arrow", 52},
          {"History button", 53},   {"History sides", 54},     {"History bar page", 55}, {"History bar icons", 56},
          {"List normal", 57},      {"List focused", 58},      {"List selected", 59},    {"List divider", 60},
          {"Information pane", 61}}},
        {"Viewer",
         {{"Frame passive", 8}, {"Frame active", 9}, {"Frame icons", 10}, {"Scroll bar page", 11},
          {"Scroll bar icons", 12}, {"Text", 13}}},
    };
}

void COLORS(tv::TProgram& app) {
    tv::TDataRecord data{app.getPalette().bytes()};
    auto dialog = std::make_unique<tv::TColorDialog>(app.getPalette(), colorGroups());
    dialog->helpCtx = HCOCCOLORSDBOX;
    if (app.executeDialog(std::move(dialog), &data) == tv::cmCancel) return;
    app.setPalette(tv::TPalette(std::get<std::string>(data.front())));
}

}  // namespace remote
