#pragma once

#include "server/Call.h"

/// The handlers behind the service's paths. Each returns the keys of its reply or throws a Refusal.
namespace Server::Endpoints {

// endpoints/Startup.cpp
/// Needs no database, and so no call. `origin` is the service's address as the client reaches it.
Json ResVersion(const Content& content, const ServiceOptions& options, const std::string& origin);
Json Init(const Call& call);

// endpoints/Accounts.cpp
Json Login(const Call& call);
Json DeleteAccount(const Call& call);
Json SetRoleName(const Call& call);

// endpoints/RealName.cpp
Json VerifyIdCard(const Call& call);
Json RecordAgeCheck(const Call& call);

// endpoints/Achievements.cpp
Json SyncAchievements(const Call& call);

// endpoints/Store.cpp
Json StartVideo(const Call& call);
Json FinishVideo(const Call& call);
Json ListGoods(const Call& call);
Json BuyGood(const Call& call);
Json CheckGood(const Call& call);
Json ClaimGift(const Call& call);
Json OfferFreeGems(const Call& call);
Json ClaimFreeGems(const Call& call);

// endpoints/GiftCodes.cpp
Json CheckGiftCode(const Call& call);
Json UseGiftCode(const Call& call);

// endpoints/WorldBoss.cpp
Json ListBosses(const Call& call);
Json RankBoss(const Call& call);
Json ReportBossFight(const Call& call);
Json ClaimBossReward(const Call& call);

// endpoints/CloudSaves.cpp
Json ListSaves(const Call& call);
Json UploadSave(const Call& call);
Json DownloadSave(const Call& call);
Json UploadCrashFile(const Call& call);

/// The operator's side of DownloadSave: a new code for the account, valid for a day.
std::string IssueDownloadCode(Database& db, int uid, std::int64_t now);

} // namespace Server::Endpoints
