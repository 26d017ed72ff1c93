// Every text a player reads in a window, and the judge of whether a text
// shown in Italian was left in English, for the tests of the translation.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTreeWidget>
#include <set>
#include <string>
#include <vector>

#include "dialogs/record_text.h"
#include "dialogs/ui_language.h"
#include "model/catalog.h"
#include "model/game_context.h"
#include "model/text.h"
#include "records/string_table.h"

namespace vis::test {

// Words that read the same in both languages.
inline const std::set<QString> kSameInBoth = {
    QStringLiteral("OK"),         QStringLiteral("&File"),      QStringLiteral("&?"),
    QStringLiteral("N."),         QStringLiteral("%"),          QStringLiteral("1."),
    QStringLiteral("2."),         QStringLiteral("Max"),        QStringLiteral("No"),
    QStringLiteral("English"),    QStringLiteral("Italiano"),   QStringLiteral("Vistrane 2000"),
    QStringLiteral("x"),          QStringLiteral("Africa"),     QStringLiteral("Magi"),
    QStringLiteral("Parquet"),    QStringLiteral("Moquette"),   QStringLiteral("Moquette 1"),
    QStringLiteral("Moquette 2"), QStringLiteral("Moquette 3"),
};

// The names of the games, which every language shows as they are; filled
// by the test from the games file.
inline std::set<QString>& GameNames() {
    static std::set<QString> names;
    return names;
}

// Names the windows show as they are: the games, the players, the one the
// hi-scores invent.
inline const std::set<QString> kNames = {
    QStringLiteral("Klondike"),      QStringLiteral("Player 1"),    QStringLiteral("Player 2"),
    QStringLiteral("Player 3"),      QStringLiteral("* Arvo"),      QStringLiteral("Player"),
    QStringLiteral("Pairs"),         QStringLiteral("Ace-To-King"), QStringLiteral("Forget me not"),
    QStringLiteral("Concentration"), QStringLiteral("My Klondike"),
};

inline void RememberGameNames(const GameContext& ctx) {
    for (const std::string& name : AllGameNames(ctx))
        GameNames().insert(FromRecordText(TrimRight(name)));
}

inline bool IsLanguageFree(const QString& text) {
    for (const QChar c : text)
        if (c.isLetter()) return false;
    return true;
}

inline bool IsNameOrDate(const QString& text) {
    static const QRegularExpression date(QStringLiteral("^\\d{1,2} \\w{3} \\d{4}$"));
    return kNames.contains(text) || GameNames().contains(text) ||
           text.startsWith(QStringLiteral("Vistrane 2000 [")) || date.match(text).hasMatch();
}

// A text that the Italian window shows just as the English one did, and
// that is no shared word, name or number.
inline bool IsLeftInEnglish(const QString& italian, const std::set<QString>& englishTexts) {
    if (IsLanguageFree(italian) || kSameInBoth.contains(italian) || IsNameOrDate(italian))
        return false;
    return englishTexts.contains(italian);
}

inline void CollectMenuTexts(const QMenu* menu, std::vector<QString>& texts) {
    texts.push_back(menu->title());
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        if (action->menu())
            CollectMenuTexts(action->menu(), texts);
        else
            texts.push_back(action->text());
    }
}

inline void CollectTreeTexts(const QTreeWidgetItem* item, std::vector<QString>& texts) {
    texts.push_back(item->text(0));
    for (int i = 0; i < item->childCount(); ++i) CollectTreeTexts(item->child(i), texts);
}

// Every text a player reads in `root`: its title, labels, buttons and their
// tips, group boxes, tabs, the items of the lists of fixed choices and of
// the trees, and every menu item below it (the menus of its menu bar and
// their submenus included). Hidden pages of a notebook count too.
inline void CollectTexts(QWidget* root, std::vector<QString>& texts) {
    texts.push_back(root->windowTitle());
    if (auto* bar = root->findChild<QMenuBar*>())
        for (const QAction* action : bar->actions())
            if (action->menu()) CollectMenuTexts(action->menu(), texts);
    if (auto* box = qobject_cast<QMessageBox*>(root)) {
        texts.push_back(box->text());
        texts.push_back(box->informativeText());
    }
    for (const QLabel* label : root->findChildren<QLabel*>()) texts.push_back(label->text());
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        texts.push_back(button->text());
        texts.push_back(button->toolTip());
    }
    for (const QGroupBox* box : root->findChildren<QGroupBox*>()) texts.push_back(box->title());
    for (const QTabWidget* tabs : root->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i) texts.push_back(tabs->tabText(i));
    for (const QComboBox* list : root->findChildren<QComboBox*>())
        if (!list->isEditable() && list->count() < 20)
            for (int i = 0; i < list->count(); ++i) texts.push_back(list->itemText(i));
    for (const QListWidget* list : root->findChildren<QListWidget*>())
        for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text());
    for (const QTreeWidget* tree : root->findChildren<QTreeWidget*>())
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            CollectTreeTexts(tree->topLevelItem(i), texts);
}

}  // namespace vis::test
