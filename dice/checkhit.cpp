#include "dice/checkhit.h"

#include "dice/numbertext.h"

namespace dice {

TCHECKHITDATA CHECKHITDATA(std::optional<std::uint8_t> attackerOcv) {
    TCHECKHITDATA data;
    if (attackerOcv) data.OCVTEXT = cutTo(rightAligned(*attackerOcv, CVTEXTMAX), CVTEXTMAX);
    return data;
}

TATTACK ROLLATTACK(const TCHECKHITDATA& data, DiceSource& random) {
    const std::string ocvText = cutTo(data.OCVTEXT, CVTEXTMAX);
    const std::string dcvText = cutTo(data.DCVTEXT, CVTEXTMAX);
    TATTACK attack;
    attack.roll = sumOfDice(random, 3);
    attack.hitsDcv = readNumber(ocvText) + 11 - attack.roll;
    attack.hit = attack.hitsDcv >= readNumber(dcvText);
    attack.lines = {
        std::string("Attack: ") + (attack.hit ? "Hit" : "Miss"),
        "Attack Roll:" + rightAligned(attack.roll, 2) + "  Hits DCV:" + rightAligned(attack.hitsDcv, 2),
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
