#include "plant/equipment/screens.h"

#include "frame/formmenu.h"

namespace equipment {

void registerEquipmentScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace equipment
