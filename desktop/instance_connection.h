#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

namespace chimora {

// One connection of the instance channel, from either end: a later start connects and waits for
// its answer without an event loop; the running Chimora is handed accepted connections and serves
// them through its event loop. What is written is kept until the peer takes it, however slowly it
// reads. On Unix a socket of our own, so that the program needs no network library; on Windows a
// named pipe, which Qt's local socket drives (instance_connection_windows.cpp).
class instance_connection : public QObject {
    Q_OBJECT
  public:
    // Not connected; connect_to() makes it so.
    explicit instance_connection(QObject* parent = nullptr);
    // A connection the listener accepted, as the system's descriptor (a socket) or handle (a
    // pipe); the connection owns it from now on.
    explicit instance_connection(qintptr descriptor, QObject* parent = nullptr);
    ~instance_connection() override;

    // Connects to the channel `name` (a socket path, a pipe name), waiting at most `ms` while the
    // listener's queue is full; fails at once when nobody listens there.
    bool connect_to(const QString& name, int ms);
    bool is_open() const;
    // The system's socket or pipe handle, for asking who the peer is; -1 when closed.
    qintptr descriptor() const;

    // Bytes that read() gives without waiting.
    qint64 bytes_available() const;
    // At most `most` bytes; empty when nothing is there yet, or at the end.
    QByteArray read(qint64 most);
    // Without an event loop: waits at most `ms` for bytes to read, sending what is written
    // meanwhile. False when none came in time or the connection ended.
    bool wait_for_ready_read(int ms);

    // Queued behind what is written already, and sent as the peer takes it: by the event loop,
    // flush() or wait_for_ready_read().
    void write(const QByteArray& data);
    // Hands the system as much of what is written as it takes now, without waiting.
    void flush();
    // Closes once everything written has been sent.
    void close();
    // Closes at once; what was not sent is dropped.
    void abort();

  signals:
    // Bytes came in. Until some are read it need not be emitted again.
    void ready_read();
    // The connection has ended, by either end; emitted once.
    void disconnected();

  private:
    // The system's end, in the system's source file.
    struct system_end;
    std::unique_ptr<system_end> end_;
};

}  // namespace chimora
