#pragma once

#include <functional>

/// The files "LoginInfo" and "Config": what must survive a restart outside any game's save. The
/// credential and the identity data are stored protected. Each shared server has a login file of
/// its own. A failed write throws SaveError; a value of another type reads as missing.
namespace LoginStore {

/// Between the file and GlobalData.
void SaveLoginInfo();
void LoadLoginInfo();
/// Makes `change` to the login fields of GlobalData and writes them. When the write fails, the
/// fields are put back before the error goes on, so that the login in memory stays the one on
/// disk.
void ChangeLogin(const std::function<void()>& change);

/// Between the file and the ad wrapper's placement id.
void SaveConfig();
void LoadConfig();

} // namespace LoginStore
