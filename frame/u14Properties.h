#pragma once

#include <QString>

#include <optional>

// The key/value store of the data file (table Properties), read and written through the open
// u11Datafile::PropertiesRS(). Every value is read afresh from the table as it stands: what a
// seek found is kept only until the next change of the table through the data layer (any
// write, Execute or rollback moves the table's change mark), so the computations that ask for
// a setting thousands of times do not seek for it each time.
namespace u14Properties {

// The stored value, "" when there is no row (no row is added).
QString Property_Get(const QString& key);
// The stored value, or nothing when there is no row (no row is added): for readers that must
// tell a missing key from an empty value without writing to the file.
std::optional<QString> Property_Find(const QString& key);
// The stored value; when there is no row, adds it with the default and returns the default.
QString Property_GetDefault(const QString& key, const QString& defaultValue);
// Adds or updates the row; an unchanged value writes nothing. Refused (with an error in the
// logs) while no file is loaded, except for "ProgramID", which the open's edition rule sets.
void Property_Set(const QString& key, const QString& value);

} // namespace u14Properties
