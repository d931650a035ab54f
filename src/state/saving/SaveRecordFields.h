/*
 * Maps the saved record types to their JSON keys through overloads of one function template,
 * Fields, picked at compile time by the exact record type. The matching overload passes key and
 * member reference to the visitor in the listed order. It does not descend by itself: a member
 * that is a record is handed over whole, and the visitor has to call Fields on it again. The
 * Record concept at the end lets such a visitor tell records from plain values.
 */
#pragma once

#include <concepts>
#include <type_traits>

#include "state/data/GameInfoStateData.h"

// The fields of every saved record, in key order: one list per record serves both the writer and
// the reader of the saved JSON, so the two cannot drift apart. Fields(record, visitor) calls
// visitor(key, field) for each field; the record may be const (writing) or not (reading).
// Used by SaveLoadDataConvertor.
namespace Game::Core::RecordFields {

using Zelt::Time::Timer::Data::TimerData;

// Strips const before comparing, so R may be ProductStateData or const ProductStateData and one
// overload serves both directions. The match is exact: a derived or convertible type is refused,
// which keeps the overloads from competing for one argument.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

template <RecordOf<SystemInfoStateData> R, class V>
void Fields(R& r, V& v) {
    v("BundleVersionCode", r.BundleVersionCode);
    v("IsNew", r.IsNew);
    // SavingGame compares this with the GUID of the game it first saw loaded and skips the write
    // when they differ.
    v("Guid", r.Guid);
    v("UserName", r.UserName);
    // SavingGame overwrites this in its own copy of the record just before writing when it has a
    // date clock.
    v("DateSaved", r.DateSaved);
    v("TotalPlayTime", r.TotalPlayTime);
    v("IsGameRated", r.IsGameRated);
    v("FPS", r.FPS);
    v("LastUniqueId", r.LastUniqueId);
}

template <RecordOf<SettingsBoolValueData> R, class V>
void Fields(R& r, V& v) {
    v("IsInitialized", r.IsInitialized);
    v("IsAuto", r.IsAuto);
    v("Value", r.Value);
}

template <RecordOf<GameSettingsData> R, class V>
void Fields(R& r, V& v) {
    v("IsInitialized", r.IsInitialized);
    v("FPS", r.FPS);
    v("IsMusicOn", r.IsMusicOn);
    v("IsSoundOn", r.IsSoundOn);
    v("CharacterAnimations", r.CharacterAnimations);
    v("IsAutoLanguage", r.IsAutoLanguage);
    // The string is the key in the saved file, so it has to stay as spelled: a changed key would
    // not match the one in saves already written.
    v("Langauge", r.Langauge);
}

template <RecordOf<TutorialInfoStateData> R, class V>
void Fields(R& r, V& v) {
    v("IsTutorialCompleted", r.IsTutorialCompleted);
}

template <RecordOf<ScientificNotationData> R, class V>
void Fields(R& r, V& v) {
    v("Mantissa", r.Mantissa);
    v("Order", r.Order);
}

template <RecordOf<GameCurrencyStateData> R, class V>
void Fields(R& r, V& v) {
    v("Gems", r.Gems);
    v("Money", r.Money);
}

template <RecordOf<VisitorStateData> R, class V>
void Fields(R& r, V& v) {
    v("productIds", r.productIds);
}

template <RecordOf<VisitorsInsideStateData> R, class V>
void Fields(R& r, V& v) {
    v("Content", r.Content);
}

template <RecordOf<ProductStateData> R, class V>
void Fields(R& r, V& v) {
    v("Id", r.Id);
    v("Level", r.Level);
}

template <RecordOf<ProductStateCollectionData> R, class V>
void Fields(R& r, V& v) {
    v("Content", r.Content);
}

template <RecordOf<ShelfStateData> R, class V>
void Fields(R& r, V& v) {
    v("Id", r.Id);
    v("IsOpen", r.IsOpen);
    v("FillOpenPrice", r.FillOpenPrice);
    v("ProductsCount", r.ProductsCount);
}

template <RecordOf<ShelfStateCollectionData> R, class V>
void Fields(R& r, V& v) {
    v("VisitorsInside", r.VisitorsInside);
    v("Content", r.Content);
}

template <RecordOf<ServicePlaceStateData> R, class V>
void Fields(R& r, V& v) {
    v("Id", r.Id);
    v("IsOpen", r.IsOpen);
    v("FillOpenPrice", r.FillOpenPrice);
    v("VisitorsInside", r.VisitorsInside);
    v("MoneyStackValue", r.MoneyStackValue);
}

template <RecordOf<ServicePlaceStateCollectionData> R, class V>
void Fields(R& r, V& v) {
    v("Content", r.Content);
}

template <RecordOf<StockClerkStateData> R, class V>
void Fields(R& r, V& v) {
    v("Id", r.Id);
    v("IsHire", r.IsHire);
}

template <RecordOf<StockClerkStateCollectionData> R, class V>
void Fields(R& r, V& v) {
    v("Content", r.Content);
}

template <RecordOf<CashierStateData> R, class V>
void Fields(R& r, V& v) {
    v("Id", r.Id);
    v("IsHire", r.IsHire);
}

template <RecordOf<CashierStateCollectionData> R, class V>
void Fields(R& r, V& v) {
    v("Content", r.Content);
}

template <RecordOf<BusinessStateData> R, class V>
void Fields(R& r, V& v) {
    v("Products", r.Products);
    v("Shelves", r.Shelves);
    v("ServicePlaces", r.ServicePlaces);
    v("StockClerks", r.StockClerks);
    v("Cashiers", r.Cashiers);
}

template <RecordOf<WorldStateData> R, class V>
void Fields(R& r, V& v) {
    v("Currency", r.Currency);
    v("Business", r.Business);
}

template <RecordOf<OfflineEarningsStateData> R, class V>
void Fields(R& r, V& v) {
    v("Multiplier", r.Multiplier);
    v("TimeHours", r.TimeHours);
}

template <RecordOf<DisabledAdsStateData> R, class V>
void Fields(R& r, V& v) {
    v("IsPurchased", r.IsPurchased);
    v("AdsCouponsCount", r.AdsCouponsCount);
}

template <RecordOf<TimerData> R, class V>
void Fields(R& r, V& v) {
    v("IsActive", r.IsActive);
    v("StartDate", r.StartDate);
    v("EndDate", r.EndDate);
}

template <RecordOf<TemporaryMoneyBonusStateData> R, class V>
void Fields(R& r, V& v) {
    v("TimerData", r.TimerData);
}

template <RecordOf<AdsBonusesStateData> R, class V>
void Fields(R& r, V& v) {
    v("TemporaryMoneyBonus", r.TemporaryMoneyBonus);
}

template <RecordOf<PurchasesStateData> R, class V>
void Fields(R& r, V& v) {
    v("PurchaseCounterValue", r.PurchaseCounterValue);
    v("DisabledAds", r.DisabledAds);
    v("AdsBonuses", r.AdsBonuses);
}

template <RecordOf<GameInfoStateData> R, class V>
void Fields(R& r, V& v) {
    // Separate from the IsNew inside SystemInfo: the two have their own places in the file and
    // neither is derived from the other here.
    v("IsNew", r.IsNew);
    v("SystemInfo", r.SystemInfo);
    v("Settings", r.Settings);
    v("TutorialInfo", r.TutorialInfo);
    v("World", r.World);
    v("OfflineEarnings", r.OfflineEarnings);
    v("Purchases", r.Purchases);
}

// A record is any type with a field list above.
struct AnyFieldVisitor {
    // Takes any lvalue, const or not, because T is deduced with its const. The body is empty since
    // the check below only examines the call and does not run it.
    template <class T>
    void operator()(const char*, T&) {}
};

// Holds when overload resolution finds a Fields for T: true for ProductStateData, false for int. A
// new record type needs its own overload, or a visitor that branches on Record will treat it as a
// plain value.
template <class T>
concept Record = requires(T& record, AnyFieldVisitor& visitor) {
    Fields(record, visitor);
};

} // namespace Game::Core::RecordFields
