#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace widgets {

// A strip of tabs standing in for the vsIndexTab control. Tabs are numbered from 0; the
// captions of all tabs are one text with "|" between tabs (a caption that begins with "|"
// gives tab 0 an empty caption). Tabs can be hidden one by one; a hidden tab is not shown and
// cannot be clicked.
//
// Changing the current tab, by a click on another visible tab or by SetCurrTab with a different
// number, raises Switch(oldTab, newTab, cancel) first; a handler that sets cancel to true keeps
// the old tab, and nothing else follows. Otherwise the tab changes and Click() follows. Setting
// the tab that is already current raises neither. Both signals are raised inside the call that
// changes the tab, so handlers must be connected directly (the default within the UI thread);
// Switch cannot be queued, since its cancel flag is a reference the handler writes.
class IndexTab : public QWidget
{
    Q_OBJECT
  public:
    explicit IndexTab(QWidget* parent = nullptr);

    // All captions, "|" between tabs; setting it sets the number of tabs. Tabs that remain keep
    // their visibility, new ones are visible. A current tab beyond the new last one becomes the
    // last one, without events.
    QString Caption() const { return m_captions.join(QLatin1Char('|')); }
    void SetCaption(const QString& captions);
    int NumTabs() const { return static_cast<int>(m_captions.size()); }
    QString TabCaption(int tab) const;

    bool TabVisible(int tab) const;
    void SetTabVisible(int tab, bool visible);

    int CurrTab() const { return m_current; }
    // A number outside the tabs changes nothing.
    void SetCurrTab(int tab);

    // Where a visible tab is drawn (empty for a hidden one), and the visible tab at a point (-1
    // for none).
    QRect TabRect(int tab) const;
    int TabAt(const QPoint& point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void Switch(int oldTab, int newTab, bool& cancel);
    void Click();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    int tabWidth(int tab) const;

    QStringList m_captions;
    std::vector<bool> m_visible;
    int m_current = 0;
};

} // namespace widgets
