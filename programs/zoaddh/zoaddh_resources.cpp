/*
 * Registers the addition program's resources. The shared tables come first, built for the Addition
 * variant, and then strings 200 to 205 with its title and descriptions. The strings stay in
 * English, marked for the "Resources" translation context, and RunProgram's start-up texts read
 * them back by number.
 */
#include "zoaddh_resources.h"

#include <QtGlobal>

#include "common/common_resources.h"
#include "platform/resources.h"

namespace programs {

void RegisterZoaddhResources() {
    RegisterCommonResources(zotal::Addition);
    platform::Resources& resources = platform::Resources::Instance();
    resources.AddString(200, QT_TRANSLATE_NOOP("Resources", "ZOTAL * Vorplex * Addition *"));
    resources.AddString(201, QT_TRANSLATE_NOOP("Resources", "Column Addition with Carrying"));
    resources.AddString(
        202, QT_TRANSLATE_NOOP("Resources", "Two and three numbers, added column by column."));
    resources.AddString(
        203, QT_TRANSLATE_NOOP("Resources", "Carry marks, apple pictures, worked answers."));
    resources.AddString(
        204, QT_TRANSLATE_NOOP("Resources", "Scores, reward pictures and printed worksheets."));
    resources.AddString(
        205, QT_TRANSLATE_NOOP("Resources", "Made by Zotal for children and their teachers."));
}

}  // namespace programs
