/*
 * Posts and withdraws notices over the session bus without waiting for the server's answer. post
 * hands out a local number and enters it in shown_ with server id 0; the reply to Notify reaches
 * on_posted, which fills in the server's id or drops the entry. The bus signals carry server ids
 * and are matched back to local numbers by walking shown_, while withdraw goes from number to id.
 * A number missing from shown_ has nothing left on screen to manage.
 */
#include "desktop/dbus_reminder_notices.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QIcon>
#include <QStringList>
#include <QVariantMap>

namespace chimora {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
const QString close_action = QStringLiteral("close");
// A uchar, so that the hint travels as a D-Bus byte, the type the notification specification gives
// urgency.
constexpr uchar critical_urgency = 2;
constexpr int icon_size = 48;

QDBusMessage call(const QString& method) {
    return QDBusMessage::createMethodCall(service, path, interface, method);
}

// The image-data hint: width, height, row stride, alpha, bits per sample, channels, pixels.
QVariant image_data(const QImage& icon) {
    // The conversion makes the fixed values below true: alpha present, 8 bits per sample, 4
    // channels. A picture 48 pixels wide then has a stride of 48 * 4 = 192 bytes.
    const QImage rgba = icon.convertToFormat(QImage::Format_RGBA8888);
    QDBusArgument data;
    data.beginStructure();
    data << rgba.width() << rgba.height() << int(rgba.bytesPerLine()) << true << 8 << 4
         << QByteArray(reinterpret_cast<const char*>(rgba.constBits()), rgba.sizeInBytes());
    data.endStructure();
    return QVariant::fromValue(data);
}

}  // namespace

std::unique_ptr<reminder_notices> reminder_notices::for_session(const QIcon& icon) {
    return std::make_unique<dbus_reminder_notices>(
        QDBusConnection::sessionBus(), icon.pixmap(icon_size, icon_size).toImage());
}

dbus_reminder_notices::dbus_reminder_notices(const QDBusConnection& bus, const QImage& icon,
                                             QObject* parent)
    : reminder_notices(parent), bus_(bus), icon_(icon) {
    // Only the service's owner is heard: another program on the bus cannot close a reminder.
    bus_.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                 SLOT(on_action_invoked(uint, QString)));
    bus_.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                 SLOT(on_closed(uint)));
}

int dbus_reminder_notices::post(const QString& text) {
    // Numbers start at 1 and are handed out even without a bus; withdraw finds no entry for such a
    // number and does nothing.
    const int notice = ++last_notice_;
    if (!bus_.isConnected()) {
        return notice;
    }
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(critical_urgency));
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("chimora"));
    if (!icon_.isNull()) {
        hints.insert(QStringLiteral("image-data"), image_data(icon_));
    }
    QDBusMessage notify = call(QStringLiteral("Notify"));
    // The alert's text is the summary, which servers show as plain text, never as markup.
    // No time-out: the notice stays until the reminder closes.
    notify << QStringLiteral("Chimora") << uint(0) << QStringLiteral("chimora") << text << QString()
           << QStringList{close_action, tr("Close")} << hints << 0;
    // Entered before the reply can be handled, since on_posted takes a missing entry to mean
    // withdrawn.
    shown_.insert(notice, 0);
    // A child of this object, so a call still under way at destruction never reaches on_posted.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(notify), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, notice](QDBusPendingCallWatcher* done) { on_posted(notice, done); });
    return notice;
}

void dbus_reminder_notices::on_posted(int notice, QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const QDBusPendingReply<uint> reply = *call;
    const auto entry = shown_.find(notice);
    if (reply.isError() || reply.value() == 0) {
        // No service: the reminder window is the whole of it.
        shown_.remove(notice);
        return;
    }
    if (entry == shown_.end()) {
        // Withdrawn while the call was under way.
        close_on_server(reply.value());
        return;
    }
    entry.value() = reply.value();
}

void dbus_reminder_notices::withdraw(int notice) {
    const auto entry = shown_.find(notice);
    if (entry == shown_.end()) {
        return;
    }
    const uint id = entry.value();
    shown_.erase(entry);
    // With id 0 the reply is still to come, and erasing the entry is enough. If notice 3 is
    // withdrawn early and the server then answers 17, on_posted finds no entry for 3 and closes
    // 17.
    if (id != 0) {
        close_on_server(id);
    }
}

void dbus_reminder_notices::close_on_server(uint id) {
    QDBusMessage close = call(QStringLiteral("CloseNotification"));
    close << id;
    bus_.send(close);
}

void dbus_reminder_notices::on_action_invoked(uint id, const QString& action) {
    // Id 0 would otherwise match a notice whose Notify call is still unanswered.
    if (id == 0 || action != close_action) {
        return;
    }
    for (auto entry = shown_.cbegin(); entry != shown_.cend(); ++entry) {
        if (entry.value() == id) {
            // Return straight after the signal: a slot may call withdraw, which changes shown_ and
            // would spoil the iterator.
            emit close_requested(entry.key());
            return;
        }
    }
}

// Also reached after our own CloseNotification; withdraw has erased the entry by then, so nothing
// matches.
void dbus_reminder_notices::on_closed(uint id) {
    if (id == 0) {
        return;
    }
    for (auto entry = shown_.begin(); entry != shown_.end(); ++entry) {
        if (entry.value() == id) {
            // Gone from the screen: nothing left to withdraw.
            shown_.erase(entry);
            return;
        }
    }
}

}  // namespace chimora
