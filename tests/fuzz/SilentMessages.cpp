// Silent message-box service for the fuzz targets.
#include "SilentMessages.h"

#include "platform/forms/MessageBox.h"

namespace qrv::fuzz {
namespace {

class Silent final : public forms::MessageService {
 public:
  forms::MsgAnswer Show(const forms::Message&) override {
    ++count;
    return forms::MsgAnswer::Ok;
  }
  int count = 0;
};

}  // namespace

int SilentMessagesInstall() {
  static Silent service;
  forms::SetMessageService(&service);
  return service.count;
}

}  // namespace qrv::fuzz
