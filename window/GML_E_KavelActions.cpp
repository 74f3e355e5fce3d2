// SPDX-License-Identifier: MIT
// The window-wide keyboard actions: Esc, Enter, Ctrl+Enter, F12 and Ctrl+S. They act wherever the
// focus is inside the window and take the key before the focused control sees it.
#include "window/GML_E_Kavel.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace window {

namespace {

QAction* NewAction(QWidget* window, const QString& name, const QList<QKeySequence>& keys) {
    auto* action = new QAction(window);
    action->setObjectName(name);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

} // namespace

void TF_GML_E_Kavel::CreateActions() {
    ActionF12 = NewAction(this, QStringLiteral("ActionF12"), {QKeySequence(Qt::Key_F12)});
    ActionZatwierdz =
        NewAction(this, QStringLiteral("ActionZatwierdz"),
                  {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    ActionEnter = NewAction(this, QStringLiteral("ActionEnter"),
                            {QKeySequence(Qt::Key_Return), QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)});
    ActionESC = NewAction(this, QStringLiteral("ActionESC"), {QKeySequence(Qt::Key_Escape)});
    ActionCtrl_S = NewAction(this, QStringLiteral("ActionCtrl_S"), {QKeySequence(Qt::CTRL | Qt::Key_S)});
    connect(ActionF12, &QAction::triggered, this, [this] { ActionF12Execute(); });
    connect(ActionZatwierdz, &QAction::triggered, this, [this] { F_OKClick(); });
    connect(ActionEnter, &QAction::triggered, this, [this] { ActionEnterExecute(); });
    connect(ActionESC, &QAction::triggered, this, [this] { ActionESCExecute(); });
    connect(ActionCtrl_S, &QAction::triggered, this, [this] { FZapiszClick(); });
    // Controls that want these keys for themselves (an edit wants Enter) are not asked.
    qApp->installEventFilter(this);
}

bool TF_GML_E_Kavel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : {ActionESC, ActionEnter, ActionZatwierdz, ActionF12, ActionCtrl_S}) {
            for (const QKeySequence& shortcut : action->shortcuts()) {
                if (shortcut == pressed) {
                    // Not accepted and not delivered: the key goes to the action.
                    key->ignore();
                    return true;
                }
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TF_GML_E_Kavel::ActionESCExecute() {
    close();
}

void TF_GML_E_Kavel::ActionEnterExecute() {
    if (Memo2->hasFocus()) {
        // The action took the key, so the line break is typed into the notepad here.
        Memo2->textCursor().insertBlock();
        Memo2->ensureCursorVisible();
        return;
    }
    // Like Tab: the next control in tab order, once the present event is over.
    QMetaObject::invokeMethod(
        this, [this] { focusNextChild(); }, Qt::QueuedConnection);
}

void TF_GML_E_Kavel::ActionF12Execute() {}

} // namespace window
