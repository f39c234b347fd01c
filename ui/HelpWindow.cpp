/*
 * Shows the help in a text browser; Open rebuilds the HTML from the stored keys on each call.
 */
#include "HelpWindow.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "Guard.h"

HelpWindow::HelpWindow(QWidget* parent, std::vector<THelpKey> keys)
    : QDialog(parent), keys_(std::move(keys)) {
  setObjectName("HelpWindow");
  setWindowTitle("Oryn Help");
  setSizeGripEnabled(true);
  Browser = new QTextBrowser(this);
  Browser->setObjectName("HelpText");
  Browser->setOpenLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(Browser);
  resize(820, 680);
}

// Escape closes it: a dialog's own key.
void HelpWindow::Open() {
  // If building the help throws, the error box appears, the browser keeps its old text, and the
  // window still opens.
  Guarded([this] { Browser->setHtml(QString::fromStdString(HelpHtml(HelpSections(keys_)))); });
  show();
  raise();
  activateWindow();
}
