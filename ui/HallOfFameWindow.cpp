/*
 * Builds the hall of fame dialog and keeps it in step with the core. The constructor lays out the
 * table, the two labels and Close, then sets the core's OnHallOfFameChanged hook so that each
 * change refills the window through Fill. Fill rebuilds every row from HallOfFameView,
 * highlighting the row at the view's Marked index. Close only hides the dialog, so the same window
 * and its hook stay in use until it is destroyed, and the destructor clears the hook.
 */
#include "HallOfFameWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Difficulty.h"
#include "HallOfFame.h"
#include "QtPlatform.h"

namespace {

// The order here must match the cells array in Fill; columns 1 to 3 hold numbers.
const QStringList kColumns = {"Date",       "Turns survived", "Victory points", "Undead slain",
                              "Difficulty", "Seed",           "How it ended"};
// The finished game's row stands out from the rest.
const QColor kMarked(255, 228, 140);

// Numbers are right-aligned so their digits line up; text is left-aligned.
QTableWidgetItem* Cell(const QString& text, bool number) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  return item;
}

}  // namespace

// On top like the game-over dialog it is opened from, or it would open
// behind it.
HallOfFameWindow::HallOfFameWindow(QWidget* parent, QtPlatform& plat)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint) {
  setObjectName("HallOfFame");
  setWindowTitle("Hall of Fame");
  Table = new QTableWidget(0, static_cast<int>(kColumns.size()), this);
  Table->setObjectName("FameTable");
  Table->setHorizontalHeaderLabels(kColumns);
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->setSelectionMode(QAbstractItemView::NoSelection);
  Table->setFocusPolicy(Qt::NoFocus);
  Table->horizontalHeader()->setStretchLastSection(true);
  Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  ThisGame = new QLabel(this);
  ThisGame->setObjectName("FameThisGame");
  Notice = new QLabel(this);
  Notice->setObjectName("FameNotice");
  Notice->setWordWrap(true);
  Notice->setTextInteractionFlags(Qt::TextSelectableByMouse);  // the path can be copied
  QPalette warn = Notice->palette();
  warn.setColor(QPalette::WindowText, QColor(160, 32, 0));
  Notice->setPalette(warn);
  Close = new QPushButton("Close", this);
  Close->setObjectName("FameClose");
  Close->setDefault(true);
  // Hides rather than closes, so the window survives and keeps being refilled.
  connect(Close, &QPushButton::clicked, this, &QDialog::hide);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Table);
  layout->addWidget(ThisGame);
  layout->addWidget(Notice);
  layout->addLayout(buttons);
  resize(920, 460);

  plat.RegisterControl("HallOfFame", this);
  OnHallOfFameChanged = [this] { Fill(); };
  Fill();
}

// The hook's lambda captures this, so it is cleared before the window goes.
HallOfFameWindow::~HallOfFameWindow() { OnHallOfFameChanged = nullptr; }

void HallOfFameWindow::Fill() {
  const TFameView& view = HallOfFameView();
  // The row count follows the list; setItem below replaces each cell's old item.
  Table->setRowCount(static_cast<int>(view.List.size()));
  for (int row = 0; row < Table->rowCount(); ++row) {
    const TFameEntry& e = view.List[static_cast<std::size_t>(row)];
    const QString cells[] = {
        QString::fromStdString(e.Date),
        QString::number(e.TurnsSurvived),
        QString::number(e.Points),
        QString::number(e.UndeadSlain),
        e.Level ? DifficultyName(*e.Level) : "other",
        e.Seed ? QString::number(*e.Seed) : "none",
        EndingText(e.Ending),
    };
    for (int col = 0; col < Table->columnCount(); ++col) {
      QTableWidgetItem* item = Cell(cells[col], col >= 1 && col <= 3);
      // A Marked value that equals no row index marks nothing.
      if (row == view.Marked) {
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        item->setBackground(kMarked);
      }
      Table->setItem(row, col, item);
    }
  }
  Table->resizeColumnsToContents();
  QString line = QString::fromStdString(view.ThisGame);
  // With an empty ThisGame this leaves a trailing space, which trimmed removes: "The hall of fame
  // is empty.".
  if (view.List.empty()) line = "The hall of fame is empty. " + line;
  ThisGame->setText(line.trimmed());
  // An empty line or notice is hidden, so it takes no room in the layout.
  ThisGame->setVisible(!ThisGame->text().isEmpty());
  Notice->setText(QString::fromStdString(view.Notice));
  Notice->setVisible(!view.Notice.empty());
}
