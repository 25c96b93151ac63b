#pragma once

#include "frame/ui/Worksheet.h"

class QLabel;

// Stands in for a worksheet whose form is not built into this program yet: it says so plainly,
// takes part in the navigation like any worksheet and commits nothing.
class PlaceholderWorksheet : public Worksheet
{
    Q_OBJECT
public:
    explicit PlaceholderWorksheet(const QString& id, QWidget* parent = nullptr);

    void Setup() override;

    // The text the page shows.
    QString Text() const;

private:
    QLabel* m_label = nullptr;
};
