// The error box of the handler guard: non-modal, so reporting a fault does not
// start a nested event loop inside the handler that failed.
#include "Guard.h"

#include <QApplication>
#include <QDebug>
#include <QMessageBox>
#include <QPointer>

namespace {
QPointer<QMessageBox> gBox;
}

QMessageBox* OpenErrorBox() { return gBox && gBox->isVisible() ? gBox.data() : nullptr; }

void ReportHandlerError(const QString& what) {
  qWarning().noquote() << "handler failed:" << what;
  if (OpenErrorBox()) return;
  gBox = new QMessageBox(QMessageBox::Critical, QApplication::applicationName(), what,
                         QMessageBox::Ok, QApplication::activeWindow());
  gBox->setAttribute(Qt::WA_DeleteOnClose);
  gBox->setObjectName("ErrorBox");
  gBox->open();
}
