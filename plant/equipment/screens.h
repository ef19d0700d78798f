#pragma once
// The screens of the plant equipment checks in the main menu and for the
// window-less print run.
namespace shell {
class Runtime;
}

namespace equipment {

void registerEquipmentScreens(shell::Runtime& rt);

}  // namespace equipment
