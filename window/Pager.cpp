// SPDX-License-Identifier: MIT
#include "window/Pager.h"

#include "window/AlignPanel.h"

#include <QEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <algorithm>

namespace window {

Pager::Pager(QWidget* parent) : QTabWidget(parent) {
    setDocumentMode(true);
    tabBar()->setDrawBase(false);
    tabBar()->setExpanding(false);
    tabBar()->setUsesScrollButtons(false);
    tabBar()->setElideMode(Qt::ElideNone);
    tabBar()->setFocusPolicy(Qt::NoFocus);
}

void Pager::AddPage(QWidget* page, const QString& caption) {
    addTab(page, caption);
    Relayout();
}

void Pager::SetActivePage(QWidget* page) {
    setCurrentWidget(page);
}

QWidget* Pager::ActivePage() const {
    return currentWidget();
}

void Pager::Relayout() {
    if (placing_) {
        return;
    }
    placing_ = true;
    const int w = std::max(width() - 2 * Margin, 0);
    tabBar()->setGeometry(Margin, 0, w, TabHeight);
    const QRect pageRect(Margin, TabHeight, w, std::max(height() - TabHeight - Margin, 0));
    if (auto* stack = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        stack->setGeometry(pageRect);
    }
    // Every page gets its size, shown or not, so that the width rules read true sizes.
    for (int i = 0; i < count(); ++i) {
        QWidget* page = widget(i);
        page->setGeometry(0, 0, pageRect.width(), pageRect.height());
        if (auto* panel = qobject_cast<AlignPanel*>(page)) {
            panel->Realign();
        }
    }
    placing_ = false;
}

bool Pager::event(QEvent* event) {
    const bool result = QTabWidget::event(event);
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::LayoutRequest:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::Polish:
        // The tab widget lays itself out by its style; the pixel layout is put back after it.
        Relayout();
        break;
    default:
        break;
    }
    return result;
}

} // namespace window
