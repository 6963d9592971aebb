#include "zoaddh_resources.h"

#include "common/common_resources.h"
#include "platform/resources.h"

namespace programs {

void RegisterZoaddhResources() {
    RegisterCommonResources(zotal::Addition);
    platform::Resources& resources = platform::Resources::Instance();
    resources.AddString(200, "ZOTAL * Vorplex * Addition *");
    resources.AddString(201, "Column Addition with Carrying");
    resources.AddString(202, "Two and three numbers, added column by column.");
    resources.AddString(203, "Carry marks, apple pictures, worked answers.");
    resources.AddString(204, "Scores, reward pictures and printed worksheets.");
    resources.AddString(205, "Made by Zotal for children and their teachers.");
}

}  // namespace programs
