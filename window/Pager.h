// SPDX-License-Identifier: MIT
#pragma once

#include <QTabWidget>

namespace window {

// The pager: a tab widget whose strip of tabs is 24 high along the top and whose pages are inset
// by a 3-pixel margin on the other three sides, placed in pixels whatever the widget style says.
class Pager : public QTabWidget {
    Q_OBJECT
public:
    explicit Pager(QWidget* parent = nullptr);

    // Adds a page with its tab caption; pages keep the order in which they were added.
    void AddPage(QWidget* page, const QString& caption);
    void SetActivePage(QWidget* page);
    QWidget* ActivePage() const;
    // Places the tab strip and the pages for the pager's present size.
    void Relayout();

    static constexpr int TabHeight = 24;
    static constexpr int Margin = 3;

protected:
    bool event(QEvent* event) override;

private:
    bool placing_ = false;
};

} // namespace window
