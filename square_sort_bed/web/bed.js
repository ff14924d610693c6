// The table of states as bars, with the sorts' marks replayed on it (the shared bed of the
// programs that sort the table).
export {default} from "#site/beds/sort_table.js";
