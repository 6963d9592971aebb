/*
 * Registers the subtraction program's resources. The shared tables come first, built for the
 * Subtraction variant, and then strings 200 to 205 with its title and descriptions. The strings
 * stay in English, marked for the "Resources" translation context, and RunProgram's start-up texts
 * read them back by number.
 */
#include "zosubh_resources.h"

#include <QtGlobal>

#include "common/common_resources.h"
#include "platform/resources.h"

namespace programs {

void RegisterZosubhResources() {
    RegisterCommonResources(zotal::Subtraction);
    platform::Resources& resources = platform::Resources::Instance();
    resources.AddString(200, QT_TRANSLATE_NOOP("Resources", "ZOTAL * Vorplex * Subtraction *"));
    resources.AddString(201, QT_TRANSLATE_NOOP("Resources", "Column Subtraction with Borrowing"));
    resources.AddString(
        202, QT_TRANSLATE_NOOP("Resources", "Write the answer digit by digit, as on paper."));
    resources.AddString(
        203, QT_TRANSLATE_NOOP("Resources", "Borrow marks, pictures and worked answers."));
    resources.AddString(
        204, QT_TRANSLATE_NOOP("Resources", "Scores, reward pictures and printed worksheets."));
    resources.AddString(
        205, QT_TRANSLATE_NOOP("Resources", "Made by Zotal for children and their teachers."));
}

}  // namespace programs
