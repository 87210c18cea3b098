/*
 * Posts the call to the application object's event queue and returns before it runs.
 */
#include "platform/ui/QueuedCall.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace ui {

void QueueCall(std::function<void()> call)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

} // namespace ui
