#pragma once

#include "platform/ui/ScopedFakeServices.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <gtest/gtest.h>

namespace framefixture {

using PropertyRows = QVector<QPair<QString, QString>>;

// Writes a data file of the current layout (every table, no rows) with the given Properties
// rows and as many FMZList rows as asked; tables named in without are left out.
void MakeDatafile(const QString& path, const PropertyRows& properties, int zones = 0,
                  const QStringList& without = {});
// A current-format file stamped with the edition.
void MakeCurrentFile(const QString& path, const QString& stamp = QStringLiteral("Standard"));
// The Properties value stored in a closed file; "<none>" when the row is missing.
QString StoredProperty(const QString& path, const QString& key);
// A copy of the real template "TVL.new" (older layout, seed rows) at path; the template is
// generated once per test program.
void CopyTemplate(const QString& path);
// The lines of a text file split at CR LF (the last, empty piece after the final CR LF dropped).
QStringList FileLines(const QString& path);

// A test in a fresh program folder, with scripted services, as edition "Standard", and with
// the data file closed again afterwards.
class FrameTest : public ::testing::Test
{
protected:
    FrameTest();
    ~FrameTest() override;

    QString Folder() const { return m_dir.path(); }
    QString PathOf(const QString& name) const { return m_dir.filePath(name); }
    QStringList TraceLog() const;
    QStringList ErrorLog() const;

    QTemporaryDir m_dir;
    ui::ScopedFakeServices m_fake;
};

} // namespace framefixture
