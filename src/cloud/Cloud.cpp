/*
 * Builds one run's services around a shared connection, store and outbox, and shuts them down. The
 * members are initialised in the order of their declaration, so those three exist before the
 * services that take them. The destructor closes the connection before the store.
 */
#include "cloud/Cloud.h"

#include "base/Log.h"
#include "cloud/sync/DocumentReader.h"
#include "cloud/sync/LocalStore.h"
#include "cloud/sync/Outbox.h"

namespace Tessal {

Cloud::Cloud(const Options& options)
    : lock(options.lock),
      connection(
          std::make_shared<CloudConnection>(options.transport, options.origin, options.deviceFolder + "/session.json")),
      store(std::make_shared<LocalStore>(options.deviceFolder + "/documents.db")),
      outbox(std::make_shared<Outbox>(connection, store)),
      auth(connection, outbox),
      signInProvider(options.deviceFolder + "/local-identity"),
      documents(std::make_shared<DocumentReader>(connection, store, outbox), outbox),
      functions(connection, outbox),
      config(connection),
      http(connection),
      storageKey(options.storageKey),
      telemetry(options.telemetryFolder) {
    outbox->Resume();
}

Cloud::~Cloud() {
    connection->Close();
    // An exception leaving a destructor would end the program, so it is logged.
    try {
        store->Close();
    } catch (const std::exception& error) {
        Log::Error("The latest changes could not be saved on this device. {}", error.what());
    }
}

}  // namespace Tessal
