// The list layer's operations in Explore (iterator, stack and queue), as both list programs offer
// them.
export {default} from "#programs/list_layer/web/explore.js";
