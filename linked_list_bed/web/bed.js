// The list layer's bed: its iterator walks, stack and queue, drawn over the items.
export {default} from "#programs/list_layer/web/bed.js";
