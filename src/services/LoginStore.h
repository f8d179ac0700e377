#pragma once

/// The files "LoginInfo" and "Config": what must survive a restart outside any game's save. The
/// credential and the identity data are stored protected. Each shared server has a login file of
/// its own. A failed write throws SaveError.
namespace LoginStore {

/// Between the file and GlobalData.
void SaveLoginInfo();
void LoadLoginInfo();

/// Between the file and the ad wrapper's placement id.
void SaveConfig();
void LoadConfig();

} // namespace LoginStore
