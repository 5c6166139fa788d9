#pragma once

// The five ad networks the ad manager mediates. The platform owns them.

class AdColonySdk;
class AdmobSdk;
class ChartboostSdk;
class FacebookSdk;
class PlexaSdk;

struct AdNetworks {
    AdmobSdk& admob;
    PlexaSdk& plexa;
    FacebookSdk& facebook;
    AdColonySdk& adColony;
    ChartboostSdk& chartboost;
};
