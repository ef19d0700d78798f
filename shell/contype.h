#pragma once
// The mix designation `type` (11 characters): size, strength and slump joined
// by hyphens, each right-aligned in its part. Other screens read it back by position.
#include <QString>

namespace shell {

// gmax as stored (two characters), hcgd the design strength, slmp the slump.
QString mixTypeText(const QString& gmax, double hcgd, double slmp);

}  // namespace shell
