// What a day is, told where the person points: a day cell's tooltip and its
// accessible description say the date with its weekday, the day of the year,
// the ISO 8601 week and how far the day is from today, and while a day is
// chosen, how far it is from that one, after the day's public holidays and
// the person's own days:
//
//     Friday, 11 December 2026, day 345 of 365, week 50, in 179 days;
//     Julian: 28 November 2026; JDN 2461386
//
// and in the calendar system the grid shows: the other calendar of Old Style
// and New Style is the Julian one, or the Gregorian while the grid shows the
// Julian calendar. Feasts come first ("Easter Sunday: Sunday, 5 April ..."),
// the day in the second calendar the person chose last ("; Hebrew: 1 Adar
// II 5784").
//
// A blank cell says nothing. The text is made when it is asked for, never by
// a drawing: the tooltip when the cell is about to show it, the description
// for the cells a screen reader can be at (dayfacts.cpp says how). It sees
// the window through CalendarGrid, and counts days in the program's own
// calendar (the 3200 rule included).
#pragma once

#include "engine/days.h"
#include "engine/systems.h"

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <optional>

class CalendarGrid;
struct DayNote;

class DayFacts : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    // Lives as long as the window's controls; watches its day cells, and
    // whether a screen reader listens.
    explicit DayFacts(CalendarGrid &grid);
    ~DayFacts() override;
    DayFacts(const DayFacts &) = delete;
    DayFacts &operator=(const DayFacts &) = delete;

    // What `day` of `calendar` is, as of `today`, and beside `chosen` when a
    // day is chosen; with its date in the other calendar of Old Style and New
    // Style, its Julian Day Number and the feasts that fall on it.
    [[nodiscard]] static QString text(const engine::Date &day, const engine::Date &today,
                                      const std::optional<engine::Date> &chosen = std::nullopt,
                                      const engine::CalendarSystem &calendar = {});
    // The holidays and the person's own days of a day, as its text names
    // them: "public holiday: Christmas Day; my day: Mum's birthday".
    [[nodiscard]] static QString notesText(const QList<DayNote> &notes);
    // The text for day cell n of the month shown, as of today; empty for a
    // blank cell and before the first drawing.
    [[nodiscard]] QString cellText(int n) const;
    // The whole text of `day` of the grid's calendar, its holidays, own days
    // and sky `notes` first, then text() and the day in the second calendar:
    // what a cell of the grid and a day of the year window say.
    [[nodiscard]] static QString dayText(const CalendarGrid &grid, const engine::Date &day,
                                         const QList<DayNote> &notes);

    // After a drawing, and when today's date may have changed: the cells that
    // carry their day's text in their description get the text anew.
    void update();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A screen reader that comes after the drawing (the accessibility bus
    // is often found a moment after the window is on the screen) gets every
    // cell's text as one that came before it does.
    void accessibilityActiveChanged(bool active) override;
    [[nodiscard]] int cellIndex(const QObject *watched) const;
    // Whether cell n carries its day's text now: while it has the focus or
    // the mouse pointer, and every cell while a screen reader is listening.
    [[nodiscard]] bool wanted(int n) const;
    void describe(int n);
    void queueUpdate();

    CalendarGrid &m_grid;
    int m_focused = -1;
    int m_hovered = -1;
    bool m_updateQueued = false;
    bool m_listening = false; // an accessibility client is active
    // The cells share their description with their marks (today's, the
    // chosen day's), which write their words into it when they come and go:
    // what a description holds that is not what was written here last is
    // the marks' words, kept to say with the day's text and to give back.
    std::array<QString, engine::cellCount> m_written{};
    std::array<QString, engine::cellCount> m_marks{};
};
