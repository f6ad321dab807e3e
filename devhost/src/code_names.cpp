#include "devhost/code_names.h"

#include <cstdio>
#include <map>

#include "fw/host_api.h"

namespace devhost {
namespace {


const std::map<int32_t, const char*>& Names() {
  static const std::map<int32_t, const char*> names = {
      {fw::ACT_DATA_FOLDER, "ACT_DATA_FOLDER"},         {fw::ACT_HOST_VERSION, "ACT_HOST_VERSION"},
      {fw::ACT_HOST_LANGUAGE, "ACT_HOST_LANGUAGE"},     {fw::ACT_HOST_LEVEL, "ACT_HOST_LEVEL"},
      {fw::ACT_ACCESS_LEVEL, "ACT_ACCESS_LEVEL"},       {fw::ACT_HEADER_TEXT, "ACT_HEADER_TEXT"},
      {fw::ACT_MACHINE_LINK, "ACT_MACHINE_LINK"},       {fw::ACT_MACHINE_NAME, "ACT_MACHINE_NAME"},
      {fw::ACT_MACHINE_TIME, "ACT_MACHINE_TIME"},       {fw::ACT_REGISTER_MODULE, "ACT_REGISTER_MODULE"},
      {fw::ACT_VETO_SAVE, "ACT_VETO_SAVE"},             {fw::ACT_LIST_DATA_NAMES, "ACT_LIST_DATA_NAMES"},
      {fw::ACT_READ_USER_INT, "ACT_READ_USER_INT"},     {fw::ACT_EDIT_RIGHT, "ACT_EDIT_RIGHT"},
      {fw::ACT_ACTION_ID, "ACT_ACTION_ID"},             {fw::ACT_END_ACTION, "ACT_END_ACTION"},
      {fw::ACT_ENABLE_ACTION, "ACT_ENABLE_ACTION"},     {fw::ACT_ITEM_TEXT, "ACT_ITEM_TEXT"},
      {fw::ACT_ACTION_TARGET, "ACT_ACTION_TARGET"},     {fw::ACT_FUNCTION_ID, "ACT_FUNCTION_ID"},
      {fw::ACT_ENABLE_FUNCTION, "ACT_ENABLE_FUNCTION"}, {fw::ACT_DATA_ID, "ACT_DATA_ID"},
      {fw::ACT_DATA_KIND, "ACT_DATA_KIND"},             {fw::ACT_DATA_NAME, "ACT_DATA_NAME"},
      {fw::ACT_DATA_FLAGS, "ACT_DATA_FLAGS"},           {fw::ACT_SET_DATA_ERROR, "ACT_SET_DATA_ERROR"},
      {fw::ACT_DATA_LISTABLE, "ACT_DATA_LISTABLE"},     {fw::ACT_DATA_AVAILABLE, "ACT_DATA_AVAILABLE"},
      {fw::ACT_DATA_ENABLED, "ACT_DATA_ENABLED"},       {fw::ACT_ENABLE_DATA, "ACT_ENABLE_DATA"},
      {fw::ACT_CHANGE_COUNT, "ACT_CHANGE_COUNT"},       {fw::ACT_DATA_WATCH_A, "ACT_DATA_WATCH_A"},
      {fw::ACT_DATA_WATCH_B, "ACT_DATA_WATCH_B"},       {fw::ACT_DATA_RANGE, "ACT_DATA_RANGE"},
      {fw::ACT_DATA_ATTR_27, "ACT_DATA_ATTR_27"},       {fw::ACT_DATA_ATTR_28, "ACT_DATA_ATTR_28"},
      {fw::ACT_READ_DATA, "ACT_READ_DATA"},             {fw::ACT_CELL_TEXT, "ACT_CELL_TEXT"},
      {fw::ACT_WRITE_DATA, "ACT_WRITE_DATA"},           {fw::ACT_ERROR_TEXT, "ACT_ERROR_TEXT"},
      {fw::ACT_ERROR_CODE, "ACT_ERROR_CODE"},           {fw::ACT_SET_DATA_STATUS, "ACT_SET_DATA_STATUS"},
      {fw::ACT_VALUE_TEXT, "ACT_VALUE_TEXT"},           {fw::ACT_REFRESH_DATA, "ACT_REFRESH_DATA"},
      {fw::ACT_REFRESH_DISPLAY, "ACT_REFRESH_DISPLAY"}, {fw::ACT_GET_DATA_STATUS, "ACT_GET_DATA_STATUS"},
      {fw::ACT_LABEL_TEXT, "ACT_LABEL_TEXT"},           {fw::ACT_COMMENT_TEXT, "ACT_COMMENT_TEXT"},
      {fw::ACT_SET_COMMENT_TEXT, "ACT_SET_COMMENT_TEXT"}, {fw::ACT_MAP_CELL_POSITION, "ACT_MAP_CELL_POSITION"},
      {fw::ACT_DATA_CATEGORY, "ACT_DATA_CATEGORY"},     {fw::ACT_TRANSMIT, "ACT_TRANSMIT"},
      {fw::ACT_MAP_RESHAPE, "ACT_MAP_RESHAPE"},         {fw::ACT_GET_MAP_VINPUT, "ACT_GET_MAP_VINPUT"},
      {fw::ACT_SET_MAP_VINPUT, "ACT_SET_MAP_VINPUT"},   {fw::ACT_GET_MAP_HINPUT, "ACT_GET_MAP_HINPUT"},
      {fw::ACT_SET_MAP_HINPUT, "ACT_SET_MAP_HINPUT"},   {fw::ACT_MAP_EDIT_STATE, "ACT_MAP_EDIT_STATE"},
      {fw::ACT_READ_EDIT_DATA, "ACT_READ_EDIT_DATA"},   {fw::ACT_GET_EDIT_VINPUT, "ACT_GET_EDIT_VINPUT"},
      {fw::ACT_GET_EDIT_HINPUT, "ACT_GET_EDIT_HINPUT"}, {fw::ACT_GET_TITLE_TEXTS, "ACT_GET_TITLE_TEXTS"},
      {fw::ACT_GET_HELP_TEXTS, "ACT_GET_HELP_TEXTS"},   {fw::ACT_SET_TITLE_TEXTS, "ACT_SET_TITLE_TEXTS"},
      {fw::ACT_SET_HELP_TEXTS, "ACT_SET_HELP_TEXTS"},   {fw::ACT_SET_TITLE_PREFIX, "ACT_SET_TITLE_PREFIX"},
      {fw::ACT_SET_TEXT_LIST, "ACT_SET_TEXT_LIST"},     {fw::ACT_CLEAR_TEXT_LIST, "ACT_CLEAR_TEXT_LIST"},
  };
  return names;
}

}  // namespace

std::string CodeName(int32_t code) {
  auto it = Names().find(code);
  if (it != Names().end()) return it->second;
  char buf[24];
  std::snprintf(buf, sizeof buf, "code 0x%X", uint32_t(code));
  return buf;
}

std::optional<int32_t> CodeByName(const std::string& name) {
  static const std::map<std::string, int32_t> codes = [] {
    std::map<std::string, int32_t> out;
    for (const auto& [code, n] : Names()) out[n] = code;
    return out;
  }();
  auto it = codes.find(name);
  if (it == codes.end()) return std::nullopt;
  return it->second;
}

}  // namespace devhost
