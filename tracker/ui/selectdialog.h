#pragma once
// The select dialogs (Select Character over the combat roster, Select Player over the
// remote players): a list of names beside an Ok and a Cancel button, run modally.
#include <memory>
#include <string>
#include <vector>

#include "platform/tv/dialog.h"
#include "platform/tv/program.h"

namespace tracker {

// A dialog titled title, 40 by 15 and centred, whose one-column list (with its scroll
// bar) has the focus. Its data record is one tv::TListBoxData.
std::unique_ptr<tv::TDialog> makeSelectDialog(std::string title);

// Runs the dialog over names: the index of the focused name, or -1 when the dialog is
// cancelled (Cancel, Esc) or there is no name to choose.
int SELECTFROM(tv::TProgram& app, std::string title, std::vector<std::string> names);

}  // namespace tracker
