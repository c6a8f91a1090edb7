#pragma once

#include <QString>

namespace ClinicFixture {

// A workspace database as start-up leaves it: legacy, clinical and
// post-analysis tables. Returns false with the reason in *error.
bool makeWorkspaceDatabase(const QString& path, QString* error);

}
