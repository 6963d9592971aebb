#include "zosubh_resources.h"

#include "common/common_resources.h"
#include "platform/resources.h"

namespace programs {

void RegisterZosubhResources() {
    RegisterCommonResources(zotal::Subtraction);
    platform::Resources& resources = platform::Resources::Instance();
    resources.AddString(200, "ZOTAL * Vorplex * Subtraction *");
    resources.AddString(201, "Column Subtraction with Borrowing");
    resources.AddString(202, "Write the answer digit by digit, as on paper.");
    resources.AddString(203, "Borrow marks, pictures and worked answers.");
    resources.AddString(204, "Scores, reward pictures and printed worksheets.");
    resources.AddString(205, "Made by Zotal for children and their teachers.");
}

}  // namespace programs
