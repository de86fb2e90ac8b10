/*
 * Folds every negative result of the single-key read into NOKEY.
 */
#include "migrate/answerkey.h"

#include "migrate/console.h"
#include "platform/dos/keyboard.h"

namespace migrate {

int readAnswerKey(int fd) {
    const int key = dos::readSingleKey(fd);
    return key < 0 ? NOKEY : key;
}

}  // namespace migrate
