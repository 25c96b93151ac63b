#pragma once

#include <QString>

// The source note of the suppression resource master list (Properties key SRDataSource of the
// loaded prep file): the worksheet records every edit of the note, and its commit writes the
// note once, only when it was edited since the last write.
namespace PrepProperties {

// The note of the loaded file (read from the file while the note held is empty).
QString GetSRDataSource();
// Records a new note without writing it.
void SetSRDataSource(const QString& text);
// Writes a recorded note through Property_Set (which writes nothing for an unchanged value).
void SaveSRDataSource();
// Forgets the note and its marks: the file is closed.
void ResetSRDataSource();

} // namespace PrepProperties
