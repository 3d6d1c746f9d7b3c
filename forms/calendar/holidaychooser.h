// The place whose public holidays the grid marks, chosen from a list a
// person types into: "bay" finds Bavaria, as do "Bayern" and "DE-BY" (a
// place is found by its names in the windows' language, in English and in
// its country's own, and by its code; accents and case aside). Up and Down,
// Page Up and Page Down move through the list from the typing line, Enter
// takes the place and Esc leaves the choice as it was. The first line is
// "None".
#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;
class QListWidget;

class HolidayChooser : public QDialog {
    Q_OBJECT
public:
    // `current`: the code shown now ("DE-BY", "none"), the list's line at the start.
    HolidayChooser(const QString &current, QWidget *parent);

    // The code of the line chosen ("DE-BY", "none"), none while no line is.
    [[nodiscard]] std::optional<QString> chosen() const;
    // Shows the lines that have every word of `text` and keeps one of them current.
    void find(const QString &text);

    [[nodiscard]] QLineEdit *findLine() const { return m_find; }
    [[nodiscard]] QListWidget *list() const { return m_list; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fill(const QString &current);

    QLineEdit *m_find = nullptr;
    QListWidget *m_list = nullptr;
};
