#pragma once
// Check Hit: an attack roll of three dice against a defence.
//
// The dialog, for the view that builds it (bounds are left, top, right, bottom; right
// and bottom exclusive; inside the dialog unless said otherwise):
//   dialog "Check Hit" (23,5)-(58,12), centred on the desktop;
//   button "~O~k", OK, default, (23,2)-(33,4); button "Cancel", Cancel, (23,4)-(33,6);
//   input line of CVTEXTMAX characters (8,2)-(12,3) for OCVTEXT, label "OCV:" (2,2)-(6,3);
//   input line of CVTEXTMAX characters (8,4)-(12,5) for DCVTEXT, label "DCV:" (2,4)-(6,5);
//   the OCV line has the focus when the dialog opens.
// The result is an information message box with an OK button, (23,5)-(58,14) on the
// desktop, showing the three lines of ATTACKLINES one below the other.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "dice/random.h"

namespace dice {

constexpr std::size_t CVTEXTMAX = 2;  // length of the OCV and DCV input lines

// The dialog's data record, loaded into its two input lines and read back from them.
struct TCHECKHITDATA {
    std::string OCVTEXT;  // attacker's OCV
    std::string DCVTEXT;  // target's DCV
};

// The data the dialog opens with: the attacker's OCV right-aligned in CVTEXTMAX
// characters (cut to CVTEXTMAX), or an empty OCV without an attacker; DCV empty.
TCHECKHITDATA CHECKHITDATA(std::optional<std::uint8_t> attackerOcv);

using ATTACKLINES = std::array<std::string, 3>;

struct TATTACK {
    int roll = 0;     // three dice, 3..18
    int hitsDcv = 0;  // the highest DCV this roll hits: OCV + 11 − roll
    bool hit = false;
    ATTACKLINES lines;  // the message box text
};

// Rolls the attack for the texts as entered; an empty or non-numeric text counts as 0.
TATTACK ROLLATTACK(const TCHECKHITDATA& data, DiceSource& random);

// What Check Hit asks of the user; the tracker passes its dialogs, tests a script.
class CheckHitDialogs {
public:
    virtual ~CheckHitDialogs() = default;
    // Runs the Check Hit dialog modally on data; false when it ends with Cancel or Esc.
    virtual bool askAttack(TCHECKHITDATA& data) = 0;
    // Shows the information box with the attack's three lines.
    virtual void showAttack(const ATTACKLINES& lines) = 0;
};

// Check Hit for the attacker's OCV (none when no character is under the cursor).
void CHECKHIT(std::optional<std::uint8_t> attackerOcv, DiceSource& random,
              CheckHitDialogs& dialogs);

}  // namespace dice
