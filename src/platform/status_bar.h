#pragma once
// The main window's status bar: text panels side by side, each as wide as it
// was made at start-up, whatever the window's width later, unless its text
// needs more than shows of it: then it takes the width from panels with
// room to spare in what shows of the bar (platform/panel_widths.h), and
// gives it back once its text fits again. A panel past the bar's end keeps
// its width there. A text that shows whole stays whole while another
// panel's text changes and while the bar widens: a new text, and a panel
// that comes into view, take only what those leave, of their own panels
// too. Where no panel has room left, the text shows cut with an ellipsis
// inside the bar, whole in the panel's tip and in the name screen readers
// read.

#include "core/status_panels.h"

#include <QWidget>
#include <array>

class QLabel;

class StatusBar : public QWidget {
public:
    explicit StatusBar(QWidget* parent = nullptr);
    ~StatusBar() override;

    // Sets the widths of panels 1..11 in twips, the widths they have while
    // every text fits its own.
    void setPanelWidths(const std::array<double, kStatusPanels>& twips);
    // The width of panel 1..11 in twips, as set.
    double panelWidth(int panel) const { return widths_[panel - 1]; }

    QLabel* panel(int panel) const { return labels_[panel - 1]; }
    // The whole text of panel 1..11, also where the panel shows it cut.
    QString panelText(int panel) const { return texts_[panel - 1]; }

    // Shows the texts of `panels` and follows every change of them until
    // unbind() or the end of the bar.
    void bind(StatusPanels& panels);
    void unbind();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    // Shows a text in panel 1..11 (which screen readers read as its name).
    void showPanel(int panel, const QString& text);

    std::array<QLabel*, kStatusPanels> labels_{};
    std::array<QString, kStatusPanels> texts_;
    std::array<double, kStatusPanels> widths_{};
    // Whether each panel shows its text whole, as last placed; a new text
    // does not until it is placed.
    std::array<bool, kStatusPanels> whole_{};
    StatusPanels* bound_ = nullptr;
};
