/*
 * Resolves an attack from the texts the user entered. CHECKHIT prepares the data, has the dialog
 * edit it and, unless cancelled, rolls and shows the result.
 */
#include "dice/checkhit.h"

#include "platform/objects/numbertext.h"

namespace dice {

TCHECKHITDATA CHECKHITDATA(std::optional<std::uint8_t> attackerOcv) {
    TCHECKHITDATA data;
    if (attackerOcv) data.OCVTEXT = objects::cutTo(objects::rightAligned(*attackerOcv, CVTEXTMAX), CVTEXTMAX);
    return data;
}

TATTACK ROLLATTACK(const TCHECKHITDATA& data, DiceSource& random) {
    // Cut before use, so the numbers reckoned with are the ones shown in the result.
    const std::string ocvText = objects::cutTo(data.OCVTEXT, CVTEXTMAX);
    const std::string dcvText = objects::cutTo(data.DCVTEXT, CVTEXTMAX);
    TATTACK attack;
    attack.roll = sumOfDice(random, 3);
    // Low rolls are better: OCV 7 and a roll of 10 give 8, which hits DCV 8 but misses DCV 9.
    attack.hitsDcv = objects::numberText(ocvText) + 11 - attack.roll;
    attack.hit = attack.hitsDcv >= objects::numberText(dcvText);
    attack.lines = {
        std::string("Attack: ") + (attack.hit ? "Hit" : "Miss"),
        "Attack Roll:" + objects::rightAligned(attack.roll, 2) + "  Hits DCV:" + objects::rightAligned(attack.hitsDcv, 2),
        "OCV: " + ocvText + " DCV: " + dcvText,
    };
    return attack;
}

void CHECKHIT(std::optional<std::uint8_t> attackerOcv, DiceSource& random,
              CheckHitDialogs& dialogs) {
    TCHECKHITDATA data = CHECKHITDATA(attackerOcv);
    if (!dialogs.askAttack(data)) return;
    dialogs.showAttack(ROLLATTACK(data, random).lines);
}

}  // namespace dice
