#pragma once
// config.tmq: 40 bytes of fixed positions in the program folder. Of its values
// only the data drive (byte 37) is used, and only on a developer machine.
#include <QString>

namespace vars {
class Registry;
}

namespace shell {

// Reads the file into the globals of its table and sets `sha_d` to a drive
// with a colon ("G:" when byte 37 is blank, missing or the file cannot be read).
// A file that cannot be opened shows " 환경 화일 열기 실패 ".
void Com_Ini(vars::Registry& g, const QString& configPath);

}  // namespace shell
