#include "holidaychooser.h"

#include "calendar/monthholidays.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

constexpr int codeRole = Qt::UserRole;
constexpr int searchRole = Qt::UserRole + 1;

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Lower case without accents: "Bavière" and "baviere" are found alike.
QString folded(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toCaseFolded();
    }
    return out;
}

// Every name a person may look for a place by, and its code.
QString searchText(const engine::HolidayNames &country, const engine::HolidayNames &region, const QString &code)
{
    QStringList words{code};
    for (const engine::HolidayNames *names : {&country, &region}) {
        for (const auto &[language, name] : names->byLanguage)
            words << fromUtf8(name);
    }
    return folded(words.join(QLatin1Char(' ')));
}

} // namespace

HolidayChooser::HolidayChooser(const QString &current, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Public holidays", "the caption of the dialog that chooses the holidays' place"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("&Find a country or region:"), this);
    m_find = new QLineEdit(this);
    m_find->setAccessibleName(tr("Find a country or region"));
    m_find->setAccessibleDescription(
        tr("Type part of a name or a code; Up and Down move through the places found, Enter takes one"));
    label->setBuddy(m_find);
    m_list = new QListWidget(this);
    m_list->setAccessibleName(tr("Countries and regions"));
    m_list->setMinimumWidth(m_find->fontMetrics().averageCharWidth() * 50);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(label);
    layout->addWidget(m_find);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (chosen())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_find, &QLineEdit::textChanged, this, &HolidayChooser::find);
    connect(m_list, &QListWidget::itemActivated, this, [this] { accept(); });
    m_find->installEventFilter(this);
    fill(current);
    m_find->setFocus();
}

void HolidayChooser::fill(const QString &current)
{
    auto add = [this](const QString &text, const QString &code, const QString &search) {
        auto *item = new QListWidgetItem(text, m_list);
        item->setData(codeRole, code);
        item->setData(searchRole, search);
        return item;
    };
    add(tr("None", "no public holidays marked"), QStringLiteral("none"),
        folded(tr("None", "no public holidays marked") + QStringLiteral(" none")));
    // Every country's table, by the country's name as a person looks for it;
    // its regions after it, by theirs.
    std::vector<const engine::HolidayRules *> countries;
    for (const engine::BuiltInHolidays &file : engine::builtInHolidays()) {
        if (const engine::HolidayRules *rules = engine::holidayRulesOf(file.country))
            countries.push_back(rules);
    }
    auto byName = [](const engine::HolidayNames *a, const engine::HolidayNames *b) {
        return QString::localeAwareCompare(MonthHolidays::nameOf(*a), MonthHolidays::nameOf(*b)) < 0;
    };
    std::sort(countries.begin(), countries.end(), [&](const engine::HolidayRules *a, const engine::HolidayRules *b) {
        return byName(&a->country.names, &b->country.names);
    });
    for (const engine::HolidayRules *rules : countries) {
        // A region's name in the country's own language beside the windows'
        // one where they differ: "Bavaria (Bayern, DE-BY)".
        auto line = [rules](const engine::HolidayRegion &region) {
            const QString name = MonthHolidays::placeName(*rules, region);
            const QString code = fromUtf8(region.code);
            const QString own = rules->languages.empty() ? QString() : fromUtf8(region.names.in(rules->languages[0]));
            const QString shown = MonthHolidays::nameOf(region.names);
            return own.isEmpty() || own == shown ? QStringLiteral("%1 (%2)").arg(name, code)
                                                 : QStringLiteral("%1 (%2, %3)").arg(name, own, code);
        };
        add(line(rules->country), fromUtf8(rules->country.code),
            searchText(rules->country.names, {}, fromUtf8(rules->country.code)));
        std::vector<const engine::HolidayRegion *> regions;
        for (const engine::HolidayRegion &region : rules->regions)
            regions.push_back(&region);
        std::sort(regions.begin(), regions.end(), [&](const engine::HolidayRegion *a, const engine::HolidayRegion *b) {
            return byName(&a->names, &b->names);
        });
        for (const engine::HolidayRegion *region : regions)
            add(line(*region), fromUtf8(region->code),
                searchText(rules->country.names, region->names, fromUtf8(region->code)));
    }
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->data(codeRole).toString().compare(current, Qt::CaseInsensitive) == 0)
            m_list->setCurrentRow(row);
    }
    if (!m_list->currentItem())
        m_list->setCurrentRow(0);
}

void HolidayChooser::find(const QString &text)
{
    const QStringList words = folded(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QListWidgetItem *first = nullptr;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        const QString search = item->data(searchRole).toString();
        const bool shown =
            std::all_of(words.begin(), words.end(), [&](const QString &w) { return search.contains(w); });
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    if (!m_list->currentItem() || m_list->currentItem()->isHidden())
        m_list->setCurrentItem(first);
}

std::optional<QString> HolidayChooser::chosen() const
{
    const QListWidgetItem *item = m_list->currentItem();
    if (!item || item->isHidden())
        return std::nullopt;
    return item->data(codeRole).toString();
}

bool HolidayChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_find && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The list moves while the typing line keeps the focus.
            QCoreApplication::sendEvent(m_list, event);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
